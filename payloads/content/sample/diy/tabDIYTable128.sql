CREATE TABLE tabDIYTable128 (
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
	F830 varchar(30) NULL,
	F831 datetime NULL,
	F832 nvarchar(100) NULL,
	F833 nvarchar(20) NULL,
	F834 bit NULL
)

Create CLUSTERED Index tabDIYTable128_ID on tabDIYTable128(ID)
Create NONCLUSTERED Index I_tabDIYTable128_FVR on tabDIYTable128(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
