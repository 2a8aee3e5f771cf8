CREATE TABLE tabDIYTable46 (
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
	F396 varchar(30) NULL,
	F397 datetime NULL,
	F398 nvarchar(100) NULL,
	F399 float NULL,
	F400 nvarchar(20) NULL,
	F401 nvarchar(50) NULL,
	F402 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable46_ID on tabDIYTable46(ID)
Create NONCLUSTERED Index I_tabDIYTable46_FVR on tabDIYTable46(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
