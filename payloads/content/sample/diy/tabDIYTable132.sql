CREATE TABLE tabDIYTable132 (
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
	F847 varchar(30) NULL,
	F848 datetime NULL,
	F849 nvarchar(100) NULL,
	F850 nvarchar(20) NULL,
	F851 nvarchar(100) NULL
)

Create CLUSTERED Index tabDIYTable132_ID on tabDIYTable132(ID)
Create NONCLUSTERED Index I_tabDIYTable132_FVR on tabDIYTable132(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
