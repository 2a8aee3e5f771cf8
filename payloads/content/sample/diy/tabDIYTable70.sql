CREATE TABLE tabDIYTable70 (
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
	F526 varchar(30) NULL,
	F527 datetime NULL,
	F528 varchar(30) NULL,
	F529 nvarchar(100) NULL,
	F530 float NULL,
	F531 datetime NULL,
	F532 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable70_ID on tabDIYTable70(ID)
Create NONCLUSTERED Index I_tabDIYTable70_FVR on tabDIYTable70(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
