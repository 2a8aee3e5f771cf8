CREATE TABLE tabDIYTable104 (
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
	F711 nvarchar(100) NULL,
	F712 datetime NULL,
	F713 nvarchar(20) NULL,
	F714 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable104_ID on tabDIYTable104(ID)
Create NONCLUSTERED Index I_tabDIYTable104_FVR on tabDIYTable104(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
