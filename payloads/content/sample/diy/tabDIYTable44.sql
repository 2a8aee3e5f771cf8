CREATE TABLE tabDIYTable44 (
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
	F382 varchar(30) NULL,
	F383 datetime NULL,
	F384 nvarchar(100) NULL,
	F385 float NULL
)

Create CLUSTERED Index tabDIYTable44_ID on tabDIYTable44(ID)
Create NONCLUSTERED Index I_tabDIYTable44_FVR on tabDIYTable44(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
