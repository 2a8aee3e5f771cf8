CREATE TABLE tabDIYTable58 (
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
	F466 varchar(30) NULL,
	F467 datetime NULL,
	F468 nvarchar(50) NULL,
	F469 nvarchar(50) NULL,
	F470 nvarchar(20) NULL
)

Create CLUSTERED Index tabDIYTable58_ID on tabDIYTable58(ID)
Create NONCLUSTERED Index I_tabDIYTable58_FVR on tabDIYTable58(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
