CREATE TABLE tabDIYTable93 (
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
	F653 varchar(30) NULL,
	F654 nvarchar(50) NULL,
	F655 nvarchar(20) NULL,
	F656 float NULL
)

Create CLUSTERED Index tabDIYTable93_ID on tabDIYTable93(ID)
Create NONCLUSTERED Index I_tabDIYTable93_FVR on tabDIYTable93(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
