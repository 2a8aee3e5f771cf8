CREATE TABLE tabDIYTable107 (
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
	F726 nvarchar(50) NULL,
	F727 datetime NULL,
	F728 datetime NULL,
	F729 datetime NULL,
	F730 nvarchar(100) NULL,
	F731 int NULL
)

Create CLUSTERED Index tabDIYTable107_ID on tabDIYTable107(ID)
Create NONCLUSTERED Index I_tabDIYTable107_FVR on tabDIYTable107(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
