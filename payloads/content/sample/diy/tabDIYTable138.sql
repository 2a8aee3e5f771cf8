CREATE TABLE tabDIYTable138 (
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
	F872 datetime NULL,
	F873 nvarchar(20) NULL,
	F874 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable138_ID on tabDIYTable138(ID)
Create NONCLUSTERED Index I_tabDIYTable138_FVR on tabDIYTable138(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
