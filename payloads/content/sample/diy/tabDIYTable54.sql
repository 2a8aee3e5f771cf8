CREATE TABLE tabDIYTable54 (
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
	F440 varchar(30) NULL,
	F441 datetime NULL,
	F442 nvarchar(50) NULL,
	F443 nvarchar(50) NULL,
	F444 nvarchar(20) NULL
)

Create CLUSTERED Index tabDIYTable54_ID on tabDIYTable54(ID)
Create NONCLUSTERED Index I_tabDIYTable54_FVR on tabDIYTable54(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
