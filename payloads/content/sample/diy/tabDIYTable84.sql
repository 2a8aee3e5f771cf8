CREATE TABLE tabDIYTable84 (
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
	F605 varchar(30) NULL,
	F606 datetime NULL,
	F607 nvarchar(20) NULL,
	F608 nvarchar(50) NULL,
	F609 float NULL,
	F610 nvarchar(100) NULL,
	F611 nvarchar(200) NULL,
	F612 datetime NULL
)

Create CLUSTERED Index tabDIYTable84_ID on tabDIYTable84(ID)
Create NONCLUSTERED Index I_tabDIYTable84_FVR on tabDIYTable84(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
