CREATE TABLE tabDIYTable80 (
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
	F580 varchar(30) NULL,
	F581 datetime NULL,
	F582 nvarchar(100) NULL,
	F583 datetime NULL,
	F584 float NULL
)

Create CLUSTERED Index tabDIYTable80_ID on tabDIYTable80(ID)
Create NONCLUSTERED Index I_tabDIYTable80_FVR on tabDIYTable80(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
