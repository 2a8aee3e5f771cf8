CREATE TABLE tabDIYTable24 (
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
	F239 varchar(30) NULL,
	F240 datetime NULL,
	F241 nvarchar(100) NULL,
	F242 nvarchar(20) NULL,
	F243 datetime NULL,
	F244 nvarchar(20) NULL,
	F245 float NULL,
	F246 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable24_ID on tabDIYTable24(ID)
Create NONCLUSTERED Index I_tabDIYTable24_FVR on tabDIYTable24(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
