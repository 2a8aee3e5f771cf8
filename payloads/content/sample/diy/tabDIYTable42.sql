CREATE TABLE tabDIYTable42 (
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
	F370 varchar(30) NULL,
	F371 datetime NULL,
	F372 nvarchar(100) NULL,
	F373 varchar(30) NULL,
	F374 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable42_ID on tabDIYTable42(ID)
Create NONCLUSTERED Index I_tabDIYTable42_FVR on tabDIYTable42(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
