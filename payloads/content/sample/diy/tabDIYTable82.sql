CREATE TABLE tabDIYTable82 (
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
	F593 varchar(30) NULL,
	F594 datetime NULL,
	F595 nvarchar(20) NULL,
	F596 nvarchar(50) NULL,
	F597 float NULL,
	F598 nvarchar(100) NULL,
	F599 nvarchar(100) NULL
)

Create CLUSTERED Index tabDIYTable82_ID on tabDIYTable82(ID)
Create NONCLUSTERED Index I_tabDIYTable82_FVR on tabDIYTable82(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
