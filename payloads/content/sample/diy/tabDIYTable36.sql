CREATE TABLE tabDIYTable36 (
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
	F327 varchar(30) NULL,
	F328 datetime NULL,
	F329 nvarchar(50) NULL,
	F330 nvarchar(20) NULL,
	F331 datetime NULL,
	F332 nvarchar(200) NULL,
	F333 float NULL
)

Create CLUSTERED Index tabDIYTable36_ID on tabDIYTable36(ID)
Create NONCLUSTERED Index I_tabDIYTable36_FVR on tabDIYTable36(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
