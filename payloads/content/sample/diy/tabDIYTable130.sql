CREATE TABLE tabDIYTable130 (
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
	F840 nvarchar(100) NULL,
	F841 datetime NULL,
	F842 float NULL,
	F843 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable130_ID on tabDIYTable130(ID)
Create NONCLUSTERED Index I_tabDIYTable130_FVR on tabDIYTable130(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
