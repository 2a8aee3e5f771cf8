CREATE TABLE tabDIYTable90 (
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
	F636 int NULL,
	F637 nvarchar(50) NULL,
	F638 float NULL
)

Create CLUSTERED Index tabDIYTable90_ID on tabDIYTable90(ID)
Create NONCLUSTERED Index I_tabDIYTable90_FVR on tabDIYTable90(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
