CREATE TABLE tabDIYTable75 (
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
	F552 varchar(30) NULL,
	F553 datetime NULL,
	F554 varchar(30) NULL,
	F555 nvarchar(50) NULL,
	F556 nvarchar(20) NULL,
	F557 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable75_ID on tabDIYTable75(ID)
Create NONCLUSTERED Index I_tabDIYTable75_FVR on tabDIYTable75(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
