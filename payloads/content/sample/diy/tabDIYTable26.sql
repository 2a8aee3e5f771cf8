CREATE TABLE tabDIYTable26 (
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
	F255 varchar(30) NULL,
	F256 datetime NULL,
	F257 nvarchar(100) NULL,
	F258 varchar(30) NULL,
	F259 datetime NULL,
	F260 nvarchar(20) NULL,
	F261 nvarchar(20) NULL,
	F262 float NULL,
	F263 nvarchar(100) NULL,
	F264 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable26_ID on tabDIYTable26(ID)
Create NONCLUSTERED Index I_tabDIYTable26_FVR on tabDIYTable26(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
