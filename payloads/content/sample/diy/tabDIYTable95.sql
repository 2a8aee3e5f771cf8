CREATE TABLE tabDIYTable95 (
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
	F663 varchar(30) NULL,
	F664 nvarchar(20) NULL,
	F665 nvarchar(50) NULL,
	F666 nvarchar(50) NULL,
	F667 datetime NULL,
	F668 datetime NULL,
	F669 nvarchar(200) NULL,
	F670 float NULL
)

Create CLUSTERED Index tabDIYTable95_ID on tabDIYTable95(ID)
Create NONCLUSTERED Index I_tabDIYTable95_FVR on tabDIYTable95(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
