CREATE TABLE tabDIYTable88 (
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
	F627 nvarchar(20) NULL,
	F628 nvarchar(20) NULL,
	F629 float NULL
)

Create CLUSTERED Index tabDIYTable88_ID on tabDIYTable88(ID)
Create NONCLUSTERED Index I_tabDIYTable88_FVR on tabDIYTable88(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
