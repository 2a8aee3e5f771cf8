CREATE TABLE tabDIYTable125 (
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
	F812 nvarchar(100) NULL,
	F813 nvarchar(100) NULL,
	F814 nvarchar(20) NULL,
	F815 datetime NULL,
	F816 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable125_ID on tabDIYTable125(ID)
Create NONCLUSTERED Index I_tabDIYTable125_FVR on tabDIYTable125(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
