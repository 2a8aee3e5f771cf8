CREATE TABLE tabDIYTable34 (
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
	F317 varchar(30) NULL,
	F318 datetime NULL,
	F319 nvarchar(100) NULL,
	F320 float NULL,
	F321 nvarchar(20) NULL,
	F322 nvarchar(50) NULL,
	F323 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable34_ID on tabDIYTable34(ID)
Create NONCLUSTERED Index I_tabDIYTable34_FVR on tabDIYTable34(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
