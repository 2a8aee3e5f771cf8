CREATE TABLE tabDIYTable62 (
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
	F487 varchar(30) NULL,
	F488 datetime NULL,
	F489 varchar(30) NULL,
	F490 nvarchar(50) NULL,
	F491 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable62_ID on tabDIYTable62(ID)
Create NONCLUSTERED Index I_tabDIYTable62_FVR on tabDIYTable62(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
