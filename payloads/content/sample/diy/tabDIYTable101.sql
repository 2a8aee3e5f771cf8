CREATE TABLE tabDIYTable101 (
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
	F696 varchar(30) NULL,
	F697 nvarchar(50) NULL,
	F698 nvarchar(50) NULL,
	F699 int NULL,
	F700 nvarchar(200) NULL,
	F701 datetime NULL
)

Create CLUSTERED Index tabDIYTable101_ID on tabDIYTable101(ID)
Create NONCLUSTERED Index I_tabDIYTable101_FVR on tabDIYTable101(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
