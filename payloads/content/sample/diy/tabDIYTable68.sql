CREATE TABLE tabDIYTable68 (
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
	F516 varchar(30) NULL,
	F517 nvarchar(20) NULL,
	F518 nvarchar(20) NULL
)

Create CLUSTERED Index tabDIYTable68_ID on tabDIYTable68(ID)
Create NONCLUSTERED Index I_tabDIYTable68_FVR on tabDIYTable68(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
