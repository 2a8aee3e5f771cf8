CREATE TABLE tabDIYTable142 (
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
	F885 varchar(30) NULL,
	F886 datetime NULL,
	F887 nvarchar(100) NULL,
	F888 float NULL
)

Create CLUSTERED Index tabDIYTable142_ID on tabDIYTable142(ID)
Create NONCLUSTERED Index I_tabDIYTable142_FVR on tabDIYTable142(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
