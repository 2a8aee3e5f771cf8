CREATE TABLE tabDIYTable60 (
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
	F476 varchar(30) NULL,
	F477 datetime NULL,
	F478 nvarchar(50) NULL,
	F479 nvarchar(20) NULL
)

Create CLUSTERED Index tabDIYTable60_ID on tabDIYTable60(ID)
Create NONCLUSTERED Index I_tabDIYTable60_FVR on tabDIYTable60(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
