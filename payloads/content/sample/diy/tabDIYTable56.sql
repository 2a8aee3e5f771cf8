CREATE TABLE tabDIYTable56 (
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
	F453 varchar(30) NULL,
	F454 datetime NULL,
	F455 nvarchar(50) NULL,
	F456 nvarchar(50) NULL,
	F457 nvarchar(20) NULL
)

Create CLUSTERED Index tabDIYTable56_ID on tabDIYTable56(ID)
Create NONCLUSTERED Index I_tabDIYTable56_FVR on tabDIYTable56(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
