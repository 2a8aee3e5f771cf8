CREATE TABLE tabDIYTable134 (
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
	F856 varchar(30) NULL,
	F857 datetime NULL,
	F858 nvarchar(100) NULL,
	F859 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable134_ID on tabDIYTable134(ID)
Create NONCLUSTERED Index I_tabDIYTable134_FVR on tabDIYTable134(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
