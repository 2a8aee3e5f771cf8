CREATE TABLE tabDIYTable97 (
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
	F675 nvarchar(20) NULL,
	F676 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable97_ID on tabDIYTable97(ID)
Create NONCLUSTERED Index I_tabDIYTable97_FVR on tabDIYTable97(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
