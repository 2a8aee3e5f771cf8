CREATE TABLE tabDIYTable28 (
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
	F274 varchar(30) NULL,
	F275 datetime NULL,
	F276 nvarchar(100) NULL,
	F277 varchar(30) NULL,
	F278 nvarchar(200) NULL,
	F279 nvarchar(50) NULL,
	F280 varchar(30) NULL
)

Create CLUSTERED Index tabDIYTable28_ID on tabDIYTable28(ID)
Create NONCLUSTERED Index I_tabDIYTable28_FVR on tabDIYTable28(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
