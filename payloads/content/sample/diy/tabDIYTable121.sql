CREATE TABLE tabDIYTable121 (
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
	F796 varchar(30) NULL,
	F797 nvarchar(100) NULL,
	F798 nvarchar(20) NULL,
	F799 float NULL,
	F800 datetime NULL,
	F801 datetime NULL
)

Create CLUSTERED Index tabDIYTable121_ID on tabDIYTable121(ID)
Create NONCLUSTERED Index I_tabDIYTable121_FVR on tabDIYTable121(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
