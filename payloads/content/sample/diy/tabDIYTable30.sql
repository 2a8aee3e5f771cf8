CREATE TABLE tabDIYTable30 (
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
	F289 varchar(30) NULL,
	F290 datetime NULL,
	F291 nvarchar(100) NULL,
	F292 varchar(30) NULL,
	F293 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable30_ID on tabDIYTable30(ID)
Create NONCLUSTERED Index I_tabDIYTable30_FVR on tabDIYTable30(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
