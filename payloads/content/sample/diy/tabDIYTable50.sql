CREATE TABLE tabDIYTable50 (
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
	F418 nvarchar(20) NULL,
	F419 nvarchar(100) NULL,
	F420 nvarchar(20) NULL,
	F421 float NULL,
	F422 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable50_ID on tabDIYTable50(ID)
Create NONCLUSTERED Index I_tabDIYTable50_FVR on tabDIYTable50(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
