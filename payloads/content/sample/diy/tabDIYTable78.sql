CREATE TABLE tabDIYTable78 (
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
	F565 varchar(30) NULL,
	F566 datetime NULL,
	F567 varchar(30) NULL,
	F568 nvarchar(100) NULL,
	F569 nvarchar(200) NULL,
	F570 nvarchar(20) NULL,
	F571 datetime NULL,
	F572 float NULL
)

Create CLUSTERED Index tabDIYTable78_ID on tabDIYTable78(ID)
Create NONCLUSTERED Index I_tabDIYTable78_FVR on tabDIYTable78(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
