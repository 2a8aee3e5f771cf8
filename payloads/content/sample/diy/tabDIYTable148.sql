CREATE TABLE tabDIYTable148 (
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
	F904 nvarchar(100) NULL,
	F905 datetime NULL,
	F906 nvarchar(20) NULL,
	F907 float NULL
)

Create CLUSTERED Index tabDIYTable148_ID on tabDIYTable148(ID)
Create NONCLUSTERED Index I_tabDIYTable148_FVR on tabDIYTable148(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
