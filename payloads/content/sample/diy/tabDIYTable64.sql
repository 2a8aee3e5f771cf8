CREATE TABLE tabDIYTable64 (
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
	F497 varchar(30) NULL,
	F498 datetime NULL,
	F499 varchar(30) NULL,
	F500 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable64_ID on tabDIYTable64(ID)
Create NONCLUSTERED Index I_tabDIYTable64_FVR on tabDIYTable64(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
