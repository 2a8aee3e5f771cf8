CREATE TABLE tabDIYTable48 (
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
	F406 varchar(30) NULL,
	F407 datetime NULL,
	F408 nvarchar(100) NULL,
	F409 float NULL,
	F410 datetime NULL
)

Create CLUSTERED Index tabDIYTable48_ID on tabDIYTable48(ID)
Create NONCLUSTERED Index I_tabDIYTable48_FVR on tabDIYTable48(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
