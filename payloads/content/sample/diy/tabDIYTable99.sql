CREATE TABLE tabDIYTable99 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	RepID int NOT NULL,
	FillDate datetime NOT NULL,
	ModifyDate datetime NOT NULL,
	DeptID int NOT NULL,
	OperID int NOT NULL,
	sDesc varchar(100) NULL,
	bIsFinish char(1) NOT NULL,
	bLocked char(1) NOT NULL,
	bCanViewWhenNoFinished char(1) NOT NULL,
	OperID2 int NOT NULL,
	dUpdate2 datetime NULL,
	F684 nvarchar(20) NULL,
	F685 nvarchar(50) NULL,
	F686 float NULL
)

Create CLUSTERED Index tabDIYTable99_ID on tabDIYTable99(ID)
Create NONCLUSTERED Index I_tabDIYTable99_FVR on tabDIYTable99(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
