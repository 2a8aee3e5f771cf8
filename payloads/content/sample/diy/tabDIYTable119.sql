CREATE TABLE tabDIYTable119 (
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
	F790 nvarchar(20) NULL,
	F791 nvarchar(20) NULL,
	F792 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable119_ID on tabDIYTable119(ID)
Create NONCLUSTERED Index I_tabDIYTable119_FVR on tabDIYTable119(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
