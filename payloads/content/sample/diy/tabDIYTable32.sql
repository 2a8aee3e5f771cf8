CREATE TABLE tabDIYTable32 (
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
	F301 varchar(30) NULL,
	F302 datetime NULL,
	F303 nvarchar(100) NULL,
	F304 varchar(30) NULL,
	F305 nvarchar(50) NULL,
	F306 float NULL
)

Create CLUSTERED Index tabDIYTable32_ID on tabDIYTable32(ID)
Create NONCLUSTERED Index I_tabDIYTable32_FVR on tabDIYTable32(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
