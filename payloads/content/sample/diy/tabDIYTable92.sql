CREATE TABLE tabDIYTable92 (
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
	F645 varchar(30) NULL,
	F646 nvarchar(20) NULL,
	F647 nvarchar(50) NULL,
	F648 nvarchar(50) NULL,
	F649 datetime NULL,
	F650 datetime NULL,
	F651 float NULL,
	F652 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable92_ID on tabDIYTable92(ID)
Create NONCLUSTERED Index I_tabDIYTable92_FVR on tabDIYTable92(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
