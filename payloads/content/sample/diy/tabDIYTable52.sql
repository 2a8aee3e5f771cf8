CREATE TABLE tabDIYTable52 (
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
	F426 varchar(30) NULL,
	F427 datetime NULL,
	F428 nvarchar(100) NULL,
	F429 varchar(30) NULL,
	F430 nvarchar(50) NULL,
	F431 nvarchar(20) NULL
)

Create CLUSTERED Index tabDIYTable52_ID on tabDIYTable52(ID)
Create NONCLUSTERED Index I_tabDIYTable52_FVR on tabDIYTable52(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
