CREATE TABLE tabDIYTable73 (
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
	F543 varchar(30) NULL,
	F544 datetime NULL,
	F545 varchar(30) NULL,
	F546 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable73_ID on tabDIYTable73(ID)
Create NONCLUSTERED Index I_tabDIYTable73_FVR on tabDIYTable73(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
