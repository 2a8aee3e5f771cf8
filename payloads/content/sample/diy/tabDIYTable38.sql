CREATE TABLE tabDIYTable38 (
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
	F341 varchar(30) NULL,
	F342 datetime NULL,
	F343 nvarchar(100) NULL,
	F344 varchar(30) NULL,
	F345 datetime NULL,
	F346 nvarchar(20) NULL,
	F347 float NULL
)

Create CLUSTERED Index tabDIYTable38_ID on tabDIYTable38(ID)
Create NONCLUSTERED Index I_tabDIYTable38_FVR on tabDIYTable38(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
