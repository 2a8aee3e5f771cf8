CREATE TABLE tabDIYTable126 (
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
	F817 varchar(30) NULL,
	F818 datetime NULL,
	F819 nvarchar(100) NULL,
	F820 float NULL,
	F821 datetime NULL,
	F822 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable126_ID on tabDIYTable126(ID)
Create NONCLUSTERED Index I_tabDIYTable126_FVR on tabDIYTable126(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
