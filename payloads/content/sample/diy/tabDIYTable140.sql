CREATE TABLE tabDIYTable140 (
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
	F878 nvarchar(20) NULL,
	F879 nvarchar(50) NULL,
	F880 nvarchar(20) NULL
)

Create CLUSTERED Index tabDIYTable140_ID on tabDIYTable140(ID)
Create NONCLUSTERED Index I_tabDIYTable140_FVR on tabDIYTable140(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
