CREATE TABLE tabDIYTable136 (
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
	F865 datetime NULL,
	F866 nvarchar(20) NULL,
	F867 nvarchar(20) NULL
)

Create CLUSTERED Index tabDIYTable136_ID on tabDIYTable136(ID)
Create NONCLUSTERED Index I_tabDIYTable136_FVR on tabDIYTable136(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
