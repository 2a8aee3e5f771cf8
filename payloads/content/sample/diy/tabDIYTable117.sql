CREATE TABLE tabDIYTable117 (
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
	F783 varchar(30) NULL,
	F784 nvarchar(20) NULL,
	F785 nvarchar(50) NULL,
	F786 datetime NULL
)

Create CLUSTERED Index tabDIYTable117_ID on tabDIYTable117(ID)
Create NONCLUSTERED Index I_tabDIYTable117_FVR on tabDIYTable117(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
