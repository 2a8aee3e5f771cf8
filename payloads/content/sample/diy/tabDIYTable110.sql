CREATE TABLE tabDIYTable110 (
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
	F739 varchar(30) NULL,
	F740 nvarchar(100) NULL,
	F741 nvarchar(100) NULL,
	F742 datetime NULL,
	F743 float NULL,
	F744 datetime NULL,
	F745 datetime NULL,
	F746 nvarchar(20) NULL
)

Create CLUSTERED Index tabDIYTable110_ID on tabDIYTable110(ID)
Create NONCLUSTERED Index I_tabDIYTable110_FVR on tabDIYTable110(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
