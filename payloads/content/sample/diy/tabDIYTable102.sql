CREATE TABLE tabDIYTable102 (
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
	F702 nvarchar(20) NULL,
	F703 nvarchar(50) NULL,
	F704 datetime NULL,
	F705 datetime NULL,
	F706 ntext NULL
)

Create CLUSTERED Index tabDIYTable102_ID on tabDIYTable102(ID)
Create NONCLUSTERED Index I_tabDIYTable102_FVR on tabDIYTable102(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
