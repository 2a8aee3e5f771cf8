CREATE TABLE tabDIYTable85 (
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
	F613 varchar(30) NULL,
	F614 datetime NULL,
	F615 nvarchar(20) NULL,
	F616 varchar(30) NULL,
	F617 float NULL
)

Create CLUSTERED Index tabDIYTable85_ID on tabDIYTable85(ID)
Create NONCLUSTERED Index I_tabDIYTable85_FVR on tabDIYTable85(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
