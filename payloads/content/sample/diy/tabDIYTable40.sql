CREATE TABLE tabDIYTable40 (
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
	F356 varchar(30) NULL,
	F357 datetime NULL,
	F358 nvarchar(100) NULL,
	F359 varchar(30) NULL,
	F360 nvarchar(50) NULL,
	F361 nvarchar(20) NULL
)

Create CLUSTERED Index tabDIYTable40_ID on tabDIYTable40(ID)
Create NONCLUSTERED Index I_tabDIYTable40_FVR on tabDIYTable40(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
